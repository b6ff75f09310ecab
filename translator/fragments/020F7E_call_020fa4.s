; Call of $020FA4.
        org     $020F7E
        bsr.w   $020FA4                 ; 020F7E
