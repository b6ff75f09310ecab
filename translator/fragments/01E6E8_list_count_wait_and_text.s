; After the list runner: waits for the count byte A5+$317F; once it is
; non-zero the handler becomes $01E6F6, which prints the text when it is 4.
        org     $01E6E8
        tst.b   $317F(a5)               ; 01E6E8
        beq.w   $01B85E                 ; 01E6EC
        move.l  #$0001E6F6, (a4)        ; 01E6F0
        cmpi.b  #4, $317F(a5)           ; 01E6F6
        bne.w   $01B85E                 ; 01E6FC
        bsr.w   $01DBDE                 ; 01E700 text at $71C4
