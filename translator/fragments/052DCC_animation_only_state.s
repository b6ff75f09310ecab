; state that only animates
        org     $052DCC
        bra.w   $052AB0                 ; 052DCC
