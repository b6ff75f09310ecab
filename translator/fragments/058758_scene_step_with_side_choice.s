; scene step: the display tasks, then (palette bank bit 1 and the backdrop
; cleared, A4 kept) the side choice of $0599D8; N clear: the scene $05877E
; (no spawn while bit 3 or 4 of A5+$2814 is set); N set: the scene $058798;
; both spawn the task $059062 with this scene's record as its parent
        org     $058758
        bsr.w   $058F14                 ; 058758 display tasks
        andi.b  #$FD, $2787(a5)         ; 05875C
        move.w  #0, $5930(a5)           ; 058762 backdrop colour
        move.l  a4, -(a7)               ; 058768
        jsr     $0599D8.l               ; 05876A side choice
        movea.l (a7)+, a4               ; 058770
        bmi.w   $058790                 ; 058772
        move.l  #$0005877E, $500(a5)    ; 058776
        move.b  $2814(a5), d0           ; 05877E
        andi.b  #$18, d0                ; 058782
        beq.w   $058798                 ; 058786
        rts                             ; 05878A
        filler  4                       ; 05878C
        move.l  #$00058798, $500(a5)    ; 058790
        lea     $059062.l, a0           ; 058798
        move.w  #$3500, d0              ; 05879E
        jsr     $2BB8.w                 ; 0587A2 task allocator
