; Menu item 5: the on/off word $10FEB8 flipped, then back to the menu's
; redraw at $C155D4.
        org     $C15690
        move.w  #5, $BB6(a5)            ; C15690
        tst.w   $10FEB8.l               ; C15696
        beq.s   $C156A4                 ; C1569C
        clr.w   $BB8(a5)                ; C1569E
        bra.s   $C156AA                 ; C156A2
        move.w  #1, $BB8(a5)            ; C156A4
        bra.w   $C155D4                 ; C156AA

