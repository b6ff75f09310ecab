; height countdown by 3, then the edge tail
        org     $050308
        filler  2                       ; 050308
        move.l  #$00050310, (a4)        ; 05030A
        subq.w  #3, 32(a4)              ; 050310
        bpl.s   $050326                 ; 050314
        andi.b  #$FB, $283A(a5)         ; 050316
        move.l  #$0004FAFA, (a4)        ; 05031C
        bra.w   $04FAFA                 ; 050322
        bsr.w   $052992                 ; 050326
