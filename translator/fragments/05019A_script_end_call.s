; handler after the script has ended: the step of $050DBC every frame
        org     $05019A
        bsr.w   $050DBC                 ; 05019A
