; frame tail until the animation holds, then the test of button bit 5
        org     $02A6E4
        tst.b   124(a4)                 ; 02A6E4
        bpl.w   $02A186                 ; 02A6E8 frame tail
        moveq   #5, d0                  ; 02A6EC
        jsr     $00014A9C.l             ; 02A6EE
