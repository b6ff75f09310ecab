; the state that only animates and displays
        org     $057466
        bra.w   $056682                 ; 057466
