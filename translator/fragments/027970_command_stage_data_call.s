; command stage: A6 kept across the decision-data call
        org     $027970
        move.l  a6, -(a7)               ; 027970
        bsr.w   $026812                 ; 027972
