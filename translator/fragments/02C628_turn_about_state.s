; turn-about: attributes 10 and 32 (33 without button bit 4), variant 154 from
; its start; the facing flips at the frame event; idle at the hold
        org     $02C628
        move.b  #10, 264(a4)            ; 02C628
        move.b  #32, 239(a4)            ; 02C62E
        btst    #4, 420(a4)             ; 02C634
        bne.w   $02C644                 ; 02C63A
        move.b  #33, 239(a4)            ; 02C63E
        move.w  #154, 210(a4)           ; 02C644
        move.b  #$FF, 164(a4)           ; 02C64A
        move.w  210(a4), 114(a4)        ; 02C650
        move.w  #$FFFF, 120(a4)         ; 02C656
        jsr     $00004D50.l             ; 02C65C
        move.l  #$0002C668, (a4)        ; 02C662
        tst.b   125(a4)                 ; 02C668
        bpl.w   $02BB38                 ; 02C66C
        eori.b  #1, 49(a4)              ; 02C670
        move.l  #$0002C67C, (a4)        ; 02C676
        tst.b   124(a4)                 ; 02C67C
        bpl.w   $02BB38                 ; 02C680
        move.b  #1, 164(a4)             ; 02C684
        jmp     $0001ADE2.l             ; 02C68A
