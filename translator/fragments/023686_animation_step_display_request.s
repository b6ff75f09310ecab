; animation step, then the display request
        org     $023684
        filler  2                      ; 023684 the code starts at 023686
        jsr     $4D50.w                ; 023686
        jmp     $5152.l                ; 02368A
