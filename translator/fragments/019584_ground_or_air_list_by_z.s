; Z clear from the code before: the list at $019634, else the list at $019588
        org     $019584
        bne.w   $019634                 ; 019584
