; state code non-zero: the common state exit; zero: the variant from word +6
; of the script and the animation step
        org     $015D80
        beq.s   $015D88                 ; 015D80
        jmp     $0145F6.l               ; 015D82
        movea.l 194(a4), a0             ; 015D88
        move.w  6(a0), 114(a4)          ; 015D8C
        jsr     $004D50.l               ; 015D92
