; sets bits of D0.b and steps the animation
        org     $0236FC
        filler  2                      ; 0236FC the code starts at 0236FE
        .word   $0000, $5152           ; 0236FE ori.b #$52, d0 (the words of the display request jump's address)
        jsr     $4D50.l                ; 023702
