; at the hold: the second animation (variant from +212, +210 from the word
; +194), then at its hold byte +440 := 1 and the attribute look-up 48
        org     $029838
        tst.b   124(a4)                 ; 029838
        bpl.w   $02861E                 ; 02983C frame tail
        move.w  212(a4), 114(a4)        ; 029840
        move.w  194(a4), 210(a4)        ; 029846
        jsr     $00004D50.l             ; 02984C
        move.l  #$00029858, (a4)        ; 029852
        tst.b   124(a4)                 ; 029858
        bpl.w   $02861E                 ; 02985C frame tail
        move.b  #1, 440(a4)             ; 029860
        move.b  #48, 239(a4)            ; 029866
        jsr     $00012CB0.l             ; 02986C
