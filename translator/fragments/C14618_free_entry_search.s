; First free entry (first byte $FF) of D7.w + 1 entries of 4 bytes
; ($C1461A) or 8 bytes ($C1462A) from A0; a hit returns through the RTS at
; $C14618 with Z set.
        org     $C14618
        rts                             ; C14618
        move.w  (a0), d0                ; C1461A
        lsr.w   #8, d0                  ; C1461C
        addq.b  #1, d0                  ; C1461E
        beq.s   $C14618                 ; C14620
        addq.w  #4, a0                  ; C14622
        dbf     d7, $C1461A             ; C14624
        rts                             ; C14628
        move.w  (a0), d0                ; C1462A
        lsr.w   #8, d0                  ; C1462C
        addq.b  #1, d0                  ; C1462E
        beq.s   $C14618                 ; C14630
        addq.w  #8, a0                  ; C14632
        dbf     d7, $C1462A             ; C14634
        rts                             ; C14638
