        org     $C199B4
        bsr.w   $C1870C                 ; C199B4 vertical-blank wait
