        org     $006004
        bsr.w   $006018                 ; 006004 number writer
