; animation tail: step the animation unless the mode holds it
        org     $052AB0
        move.b  $2785(a5), d0           ; 052AB0
        andi.b  #$81, d0                ; 052AB4
        beq.s   $052ABC                 ; 052AB8
        rts                             ; 052ABA
        jsr     $4D50.w                 ; 052ABC
