; D0.b as two hexadecimal characters: the high digit's into D0.b, the low
; digit's into D1.b (the digit converter at $C183F0 finishes the second).
        org     $C183E2
        move.b  d0, d1                  ; C183E2
        lsr.b   #4, d1                  ; C183E4 high digit
        bsr.w   $C183F0                 ; C183E6
        exg     d0, d1                  ; C183EA
        andi.b  #$F, d1                 ; C183EC low digit
        cmpi.b  #9, d1                  ; C183F0
        bhi.s   $C183FC                 ; C183F4
        ori.b   #$30, d1                ; C183F6 '0'-'9'
        rts                             ; C183FA
        addi.b  #$37, d1                ; C183FC 'A'-'F'
        rts                             ; C18400
