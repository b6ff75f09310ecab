; two-cursor menu: both cursors done
        org     $00E982
        bsr.w   $00E9B0                 ; 00E982
