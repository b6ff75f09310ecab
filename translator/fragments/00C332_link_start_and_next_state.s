; Record 1 linked, record 2 started with the handler $00C782 and linked;
; the done flag cleared and the next state $00C350.
        org     $00C332
        move.l  a4, 198(a1)             ; 00C332
        moveq   #2, d0                  ; 00C336
        lea     $00C782(pc), a0         ; 00C338
        bsr.w   $006B08                 ; 00C33C auxiliary task
        move.l  a4, 198(a1)             ; 00C340
        clr.b   212(a4)                 ; 00C344
        move.l  #$0000C350, (a4)        ; 00C348
        rts                             ; 00C34E
