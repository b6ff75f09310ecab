; scene $05DDD0; the record goes on at $06027C
        org     $06026C
        move.l  #$0005DDD0, $500(a5)    ; 06026C
        move.l  #$0006027C, (a4)        ; 060274
        rts                             ; 06027A
