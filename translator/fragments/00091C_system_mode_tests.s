; Game loop while the system ROM is in charge: with the system mode byte
; $10FD82 clear the status tests at $000936; otherwise, with the backup word
; $D00034 clear the palette request and the step routine, else the screen
; state test at $000DFE.
        org     $00091C
        tst.b   $10FD82.l               ; 00091C
        beq.s   $000936                 ; 000922
        tst.w   $D00034.l               ; 000924
        beq.s   $00094C                 ; 00092A
        bra.w   $000DFE                 ; 00092C
