; stun state, action parameter 164, turns about on a frame flag
        org     $02D5F8
        move.b  #10, 264(a4)           ; 02D5F8
        move.b  #42, 239(a4)           ; 02D5FE
        move.w  #164, 210(a4)          ; 02D604
        andi.b  #$7F, 209(a4)          ; 02D60A
        move.b  #$FF, 164(a4)          ; 02D610
        move.w  210(a4), 114(a4)       ; 02D616
        move.w  #$FFFF, 120(a4)        ; 02D61C
        jsr     $4D50.l                ; 02D622
        move.l  #$0002D62E, (a4)       ; 02D628
        tst.b   125(a4)                ; 02D62E
        bpl.w   $02D642                ; 02D632
        eori.b  #1, 49(a4)             ; 02D636
        move.l  #$0002D642, (a4)       ; 02D63C
        tst.b   209(a4)                ; 02D642
        bpl.s   $02D64E                ; 02D646
        jmp     $1AE96.l               ; 02D648
        tst.b   124(a4)                ; 02D64E
        bpl.w   $02BB38                ; 02D652
        move.b  #1, 164(a4)            ; 02D656
        jmp     $1AE0C.l               ; 02D65C
