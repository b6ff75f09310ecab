; sprite object from the block at $0798EA (action $59C0, 20), its VRAM block
; cleared, display word 14, the palette request, then the shared object code
        org     $062710
        move.w  #$59C0, d0              ; 062710
        moveq   #20, d1                 ; 062714
        lea     $0798EA.l, a0           ; 062716
        jsr     $6BD2.w                 ; 06271C
        jsr     $6ACE.w                 ; 062720
        move.w  #14, 96(a4)             ; 062724
        move.l  #$00062738, (a4)        ; 06272A
        jsr     $732C.w                 ; 062730
        jmp     $6E4C.w                 ; 062734
