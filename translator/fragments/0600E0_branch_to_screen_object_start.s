; branch to the screen object start at $05ED98
        org     $0600E0
        bra.w   $05ED98                 ; 0600E0
