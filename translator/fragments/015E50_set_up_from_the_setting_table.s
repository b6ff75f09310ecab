; set-up from the setting table
        org     $015E50
        bsr.w   $017316                 ; 015E50
