; A6 kept on the stack across the behaviour choice
        org     $02781A
        move.l  a6, -(a7)               ; 02781A
        bsr.w   $026812                 ; 02781C
