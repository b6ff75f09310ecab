; debug panel call
        org     $008700
        bsr.w   $007C86                 ; 008700
