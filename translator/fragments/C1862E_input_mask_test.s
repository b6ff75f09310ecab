; Player input block test (block at a0, bit d0): a block of type 3 whose
; masked direction bytes are not both zero clears bit d0 of d2 and of d3.
        org     $C1862C
        filler  2                       ; C1862C the fragment starts at C1862E
        cmpi.b  #3, (a0)                ; C1862E
        bne.s   $C18654                 ; C18632
        btst    d0, d2                  ; C18634
        beq.s   $C18654                 ; C18636
        move.b  3(a0), d5               ; C18638 mask
        andi.b  #$1F, d5                ; C1863C
        move.b  1(a0), d4               ; C18640
        and.b   d5, d4                  ; C18644
        bne.s   $C18650                 ; C18646
        move.b  2(a0), d4               ; C18648
        and.b   d5, d4                  ; C1864C
        beq.s   $C18654                 ; C1864E
        bclr    d0, d2                  ; C18650
        bclr    d0, d3                  ; C18652
        rts                             ; C18654
