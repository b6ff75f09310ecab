; follows the parent, then the held-animation end
        org     $025BDC
        bsr.w   $024C36                ; 025BDC
        bra.w   $024D34                ; 025BE0
