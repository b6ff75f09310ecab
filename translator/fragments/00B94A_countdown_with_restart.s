; countdown restarted at 24 while A5+$621B is set; when it runs out byte 212
; := $FF and the handler $00B96A
        org     $00B94A
        tst.b   $621B(a5)               ; 00B94A
        beq.s   $00B956                 ; 00B94E
        move.w  #24, 210(a4)            ; 00B950
        subq.w  #1, 210(a4)             ; 00B956
        bmi.s   $00B95E                 ; 00B95A
        rts                             ; 00B95C
        st      212(a4)                 ; 00B95E
        move.l  #$0000B96A, (a4)        ; 00B962
        rts                             ; 00B968
