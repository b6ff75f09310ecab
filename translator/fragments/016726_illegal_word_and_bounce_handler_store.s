; an illegal word, and further on the bounce state's handler store (its low
; word, read on its own, branches back to the illegal word when V is set)
; with the forward branch into the shake state that it installs
        org     $016726
        .word   $4AFC                   ; 016726 illegal
        filler  84                      ; 016728
        move.l  #$000169A4, (a4)        ; 01677C
        bra.w   $0169A4                 ; 016782
