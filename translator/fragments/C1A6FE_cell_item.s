; Appends a text item whose cell comes from the word $10FCE2 and whose
; character word is D1.
        org     $C1A6FC
        filler  2                       ; C1A6FC the fragment starts at C1A6FE
        move.w  #$0003, (a0)+           ; C1A6FE
        move.w  $9E2(a5), d0            ; C1A702
        andi.b  #7, d0                  ; C1A706
        move.w  d0, d2                  ; C1A70A
        add.w   d0, d0                  ; C1A70C
        add.w   d0, d2                  ; C1A70E three times
        addi.w  #$7067, d2              ; C1A710
        move.w  d2, (a0)+               ; C1A714 cell
        move.w  #$1108, (a0)+           ; C1A716
        move.w  d1, (a0)+               ; C1A71A
        rts                             ; C1A71C
