; copies byte +58 of the record at A0 unless it is $FF
        org     $020BAC
        move.b  58(a0), d0             ; 020BAC
        cmpi.b  #$FF, d0               ; 020BB0
        beq.s   $020BBA                ; 020BB4
        move.b  d0, 58(a4)             ; 020BB6
        rts                            ; 020BBA
