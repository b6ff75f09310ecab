; Call of $052992.
        org     $05052C
        bsr.w   $052992                 ; 05052C
