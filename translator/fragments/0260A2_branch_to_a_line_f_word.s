; a stub record's branch to $026114
        org     $0260A2
        bra.s   $026114                 ; 0260A2
