; animate and display
        org     $055434
        bra.w   $0543BE                 ; 055434
