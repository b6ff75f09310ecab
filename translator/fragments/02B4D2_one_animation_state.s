; one-animation state: variant from +$D6, animation step; handler $02B4E4 waits
; for the hold, then byte +164 := 1 and back to idle
        org     $02B4D2
        move.w  214(a4), 114(a4)        ; 02B4D2
        jsr     $00004D50.l             ; 02B4D8
        move.l  #$0002B4E4, (a4)        ; 02B4DE
        tst.b   124(a4)                 ; 02B4E4
        bpl.w   $02A186                 ; 02B4E8
        move.b  #1, 164(a4)             ; 02B4EC
        jmp     $0001ADE2.l             ; 02B4F2
