; button bits of the input byte
        org     $0525E0
        bsr.w   $052992                 ; 0525E0
