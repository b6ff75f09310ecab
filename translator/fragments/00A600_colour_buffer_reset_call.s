; colour buffer reset and the $FE palette copies (D0 = 1)
        org     $00A600
        moveq   #1, d0                  ; 00A600
        bsr.w   $00A63E                 ; 00A602
