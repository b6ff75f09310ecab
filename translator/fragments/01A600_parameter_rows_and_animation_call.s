; four-byte parameter rows ($14, $28, $00, $D8) up to the return that ends
; them, then the animation step call of the next state
        org     $01A600
        .word   $1428, $00D8            ; 01A600
        .word   $1428, $00D8            ; 01A604
        .word   $1428, $00D8            ; 01A608
        .word   $1428, $00D8            ; 01A60C
        .word   $1428, $00D8            ; 01A610
        .word   $1428, $00D8            ; 01A614
        .word   $1428, $00D8            ; 01A618
        .word   $1428, $00D8            ; 01A61C
        .word   $1428, $00D8            ; 01A620
        .word   $1428, $00D8            ; 01A624
        .word   $1428, $00D8            ; 01A628
        .word   $1428, $00D8            ; 01A62C
        .word   $1428, $00D8            ; 01A630
        .word   $1428, $00D8            ; 01A634
        .word   $1428, $00D8            ; 01A638
        .word   $1428, $00D8            ; 01A63C
        .word   $1428, $00D8            ; 01A640
        .word   $1428                   ; 01A644
        rts                             ; 01A646
        jsr     $004D50.l               ; 01A648 animation step
