; script step: wave position from the system-ROM table, then the animation step
        org     $050B6C
        cmpi.b  #$FE, $3182(a5)         ; 050B6C
        beq.w   $050AE6                 ; 050B72
        addq.w  #3, 210(a4)             ; 050B76
        move.b  211(a4), d1             ; 050B7A
        move.l  #$00047000, d0          ; 050B7E
        jsr     $2DD0.w                 ; 050B84
        add.l   194(a4), d0             ; 050B88
        move.l  d0, 28(a4)              ; 050B8C
        jsr     $4D50.w                 ; 050B90
