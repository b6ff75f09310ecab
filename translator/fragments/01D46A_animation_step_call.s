; animation step of the panel entry records
        org     $01D46A
        jsr     $4D50.w                 ; 01D46A animation step
