; waits for the flag byte +210, then auxiliary task 0 with the handler $00C144
        org     $00B7DC
        tst.b   210(a4)                 ; 00B7DC
        bmi.s   $00B7E4                 ; 00B7E0
        rts                             ; 00B7E2
        clr.w   $5930(a5)               ; 00B7E4
        moveq   #0, d0                  ; 00B7E8
        lea     $00C144(pc), a0         ; 00B7EA
        bsr.w   $006B08                 ; 00B7EE returns to 00B7F2
