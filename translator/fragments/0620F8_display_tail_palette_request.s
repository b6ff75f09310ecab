; display tail: the object's palette request forced, then the sprite placement
        org     $0620F8
        bra.s   $06211C                 ; 0620F8
        filler  32                      ; 0620FA
        filler  2                       ; 06211A
        move.w  #$FFFF, 104(a4)         ; 06211C
        jsr     $732C.w                 ; 062122 palette request
        jmp     $70C8.w                 ; 062126 sprite placement
