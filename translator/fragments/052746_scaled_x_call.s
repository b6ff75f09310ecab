; The scaled x of the first auxiliary record: the product call.
        org     $052746
        jsr     $2DF4.w                 ; 052746
