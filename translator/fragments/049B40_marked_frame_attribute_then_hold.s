; marked frame: attribute index 28 and the attribute lookup; the end check at $049B92
        org     $049B40
        tst.b   125(a4)                 ; 049B40
        bpl.w   $049B92                 ; 049B44
        andi.b  #$7F, 125(a4)           ; 049B48
        move.b  #28, 239(a4)            ; 049B4E
        jsr     $00012CB0.l             ; 049B54
