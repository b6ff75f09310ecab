; bit 0 of +228 clear: the attribute lookup; set: the variant from +194 restarted
        org     $03300A
        btst    #0, 228(a4)             ; 03300A
        beq.w   $033062                 ; 033010
        move.w  194(a4), 114(a4)        ; 033014
        move.w  #$FFFF, 120(a4)         ; 03301A
        jsr     $4D50.l                 ; 033020
