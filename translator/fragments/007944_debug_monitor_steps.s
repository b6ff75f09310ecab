; debug monitor: the panel set-up unless it is shown, the command step, the
; request-ring panel
        org     $007944
        filler  2                       ; 007944
        bmi.w   $007AF6                 ; 007946
        rts                             ; 00794A
        tst.b   $6160(a5)               ; 00794C panel shown
        bmi.w   $00795A                 ; 007950
        jsr     $796E.w                 ; 007954 panel set-up
        nop                             ; 007958
        lea     $10FD94.l, a6           ; 00795A
        jsr     $7A08.w                 ; 007960 command step
        nop                             ; 007964
        jsr     $7982.w                 ; 007966 request-ring panel
        nop                             ; 00796A
        rts                             ; 00796C
