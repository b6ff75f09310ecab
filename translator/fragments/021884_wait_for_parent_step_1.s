; waits for the parent's step 1, then the slide in from $021898
        org     $021884
        movea.l 132(a4), a0             ; 021884
        cmpi.b  #1, 209(a0)             ; 021888
        bne.w   $021500                 ; 02188E
        move.l  #$00021898, (a4)        ; 021892

