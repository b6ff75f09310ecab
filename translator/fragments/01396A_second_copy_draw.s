; palette word from +156, then two drawn copies of the record: the first as
; it stands, the second from the older saved fields (+68 to +154)
        org     $01396A
        move.w  156(a4), 48(a4)         ; 01396A from $01396C: ori.l #$00304EB9, (a4)+
        jsr     $0000515A.l             ; 013970 from $013972: ori.b #$5A, d0
        move.l  68(a4), 40(a4)          ; 013976
        move.l  84(a4), 60(a4)          ; 01397C
        move.l  100(a4), 24(a4)         ; 013982
        move.l  116(a4), 32(a4)         ; 013988
        move.w  146(a4), 44(a4)         ; 01398E
        move.w  154(a4), 48(a4)         ; 013994
        jsr     $0000515A.l             ; 01399A
