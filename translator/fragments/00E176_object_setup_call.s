; display object set-up from its parameter block in the banked window
        org     $00E174
        filler  2                       ; 00E174
        lea     $21B9DA.l, a0           ; 00E176
        jsr     $6BD2.w                 ; 00E17C
