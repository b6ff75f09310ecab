; hold start without the other record: facing, per-action record from $243522, hand-over to $01AF72
        org     $04F0B6
        jsr     $0001A960.l             ; 04F0B6
        jsr     $0001166A.l             ; 04F0BC
        andi.b  #$7F, 209(a4)           ; 04F0C2
        lea     $00243522.l, a0         ; 04F0C8
        move.w  #$14, d0                ; 04F0CE
        jsr     $0001A980.l             ; 04F0D2
        move.w  #$FFFF, 210(a4)         ; 04F0D8
        move.l  #$0004F0E4, (a4)        ; 04F0DE
        jsr     $0001AF72.l             ; 04F0E4
